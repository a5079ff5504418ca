#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/NativeObject.h"
#include "engine/Routine.h"
#include "engine/Text.h"

// The device-identifier tool, outside the panel list, opened by the other panel's tool button: it
// asks for the phone-state permission and appends the native component's identifiers to a label
// and the log. The desktop has no native component: a button appends only its label text.
class GetOAID : public engine::Behaviour {
public:
    static inline const std::string NATIVE_CLASS = "com.GetOaid.OaidWrapper";
    static constexpr float PERMISSION_WAIT_SECONDS = 10;
    static constexpr float PERMISSION_POLL_SECONDS = 0.2f;

    GetOAID() : READ_PHONE_STATE("android.permission.READ_PHONE_STATE") {}

    // The first showing: wires the buttons, then checks the permission.
    void Awake() override;

    // Registers with the native component when the permission is granted; otherwise asks for it
    // and polls for about ten seconds, reporting the outcome in megText (without registering).
    void RequestAndCheckPermission();
    // Creates the native component and registers it; nothing without one.
    void Register();
    // Appends a line to megText and logs it.
    void ShowMsg(const std::string& msg);

    void OnClickGetOAID();
    void OnClickGetOAIDAAID();
    void OnClickGetIMEI();
    void OnClickGetClientId();
    void OnClickGetGUID();
    // The native side delivers a client id here: it starts oaidText afresh, then reads the OAID.
    void GetClientIdComplete(const std::string& clientId);

    // Set by the scene.
    engine::Text* oaidText = nullptr;
    engine::Text* megText = nullptr;
    engine::Button* getOaidBtn = nullptr;
    engine::Button* getIMEIBtn = nullptr;
    engine::Button* getClientIdBtn = nullptr;
    engine::Button* getGUIDBtn = nullptr;
    engine::Button* getOAIDAAIDBtn = nullptr;
    engine::Button* back_Btn = nullptr;

    const std::string READ_PHONE_STATE;

    // The native component made last.
    static inline std::unique_ptr<engine::NativeObject> jo;

private:
    // A new native component, kept in jo; null where the platform has none (the desktop).
    static engine::NativeObject* NewNative();
    // One identifier: its label text, then (with a native component) the value and a log line.
    void ReadIdentifier(const std::string& label, const std::string& method, const std::string& logPrefix);
    engine::Routine WaitForPermission();
};
