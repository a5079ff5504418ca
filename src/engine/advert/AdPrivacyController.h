#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The questions the advertising SDK asks before it reads anything of the device; the game
// answers them. Handed to the SDK at initialisation; the SDK may ask on any thread.
class AdPrivacyController {
public:
    virtual ~AdPrivacyController() = default;

    virtual bool CanUseLocation() = 0;
    // Latitude and longitude, or nothing.
    virtual std::optional<std::pair<double, double>> GetLocation() = 0;
    virtual bool CanUsePhoneState() = 0;
    virtual std::string GetImei() = 0;
    virtual bool CanUseWifiState() = 0;
    virtual bool CanWriteExternalStorage() = 0;
    virtual std::optional<std::string> GetOaid() = 0;
    virtual bool CanReadInstalledApps() = 0;
    virtual bool CanUseAndroidId() = 0;
    virtual std::optional<std::string> GetCustomUserProfile() = 0;
};

}  // namespace engine
