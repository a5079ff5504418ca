/*
 * Fills the boss list from the front of the profile's challenges, or shows the finish text in its
 * place.
 */
#include "game/panel/panel1/ChallengePanel.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/config/UserConfig.h"

void ChallengePanel::Init() {
    const auto& challenges = UserConfig::Instance().ChallengeList();
    if (challenges.empty()) return finish_Txt->SetActive(true);
    // Caps the copy at the list's real length: 7 challenges give 7 entries, 25 give ten.
    const auto shown = static_cast<std::ptrdiff_t>(std::min(challenges.size(), ChallengeConfig::ON_SHOW));
    ListPanel::Init(std::vector<RecordPtr>(challenges.begin(), challenges.begin() + shown));
}
