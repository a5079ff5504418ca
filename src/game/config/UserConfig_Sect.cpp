// The profile's sect actions: the sect's level bought with gold, and the artefacts' level-up,
// re-roll with a stone and the choice of the one in use.
#include "game/config/UserConfig.h"
#include "game/tool/ConstValue.h"

void UserConfig::Sect_UpGrade() {
    SectConfig& sect = *userinfo->sectconfig;
    GoldUpdate(-int64_t{sect.gold});
    sect.UpGrade();
}

void UserConfig::Magic_UpGrade(const std::shared_ptr<MagicConfig>& magicConfig) {
    GoldUpdate(-int64_t{magicConfig->gold});
    magicConfig->UpGrade();
}

void UserConfig::Magic_Wash(const std::shared_ptr<MagicConfig>& magic) {
    Prop_Use(Prop_Find(ConstValue::WASHSTONE_PROP), 1);
    magic->Wash();
}

void UserConfig::Magic_Equip(const std::shared_ptr<MagicConfig>& magicConfig) {
    if (userinfo->magicconfig) userinfo->magicconfig->isequip = false;
    magicConfig->isequip = true;
    userinfo->magicconfig = magicConfig;
}
