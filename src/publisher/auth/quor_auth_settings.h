#pragma once

#include "core/game.h"

namespace game {

enum class QuorAuthLogLevel { All, Warning, Error, None };

// Whether this build signs the player in at all.
class QuorAuthSettings : public Asset {
public:
    // Without the asset, the defaults: nothing signs in.
    static const QuorAuthSettings& Instance();

    bool AutoLogin() const { return autoLogin; }
    QuorAuthLogLevel LogLevel() const { return logLevel; }
    bool EnableiOS() const { return enableiOS; }
    bool EnableAndroid() const { return enableAndroid; }

private:
    static inline Handle<QuorAuthSettings> instance;

    bool autoLogin = true;
    QuorAuthLogLevel logLevel = QuorAuthLogLevel::All;  // the lowest that is logged
    bool enableiOS = false;
    bool enableAndroid = false;

    AUTHORED(QuorAuthSettings, Asset, autoLogin, logLevel, enableiOS, enableAndroid);
};

// The sign-in's log, as far as the settings allow it. A failed sign-in is no defect, so errors go out as warnings.
class QuorAuthLogger {
public:
    static void Log(std::string_view message) { Write(QuorAuthLogLevel::All, message); }
    static void LogWarning(std::string_view message) { Write(QuorAuthLogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(QuorAuthLogLevel::Error, message); }

private:
    static void Write(QuorAuthLogLevel level, std::string_view message);
};

}  // namespace game
