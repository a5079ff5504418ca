/*
 * Connects a screen's buttons to a native object that answers identifier queries, and shows the
 * answers as text. Awake attaches the listeners, then either registers at once or requests a
 * permission and leaves a routine polling for the outcome. The identifier buttons share
 * ReadIdentifier, which makes a fresh object through NewNative and calls one named method on it.
 * The object made last sits in the static jo, shared by all instances.
 */
#include "game/tool/GetOAID.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Permissions.h"

void GetOAID::Awake() {
    getOaidBtn->AddListener([this] { OnClickGetOAID(); });
    getOAIDAAIDBtn->AddListener([this] { OnClickGetOAIDAAID(); });
    getIMEIBtn->AddListener([this] { OnClickGetIMEI(); });
    getClientIdBtn->AddListener([this] { OnClickGetClientId(); });
    getGUIDBtn->AddListener([this] { OnClickGetGUID(); });
    back_Btn->AddListener([this] { gameObject().SetActive(false); });
    RequestAndCheckPermission();
}

void GetOAID::RequestAndCheckPermission() {
    engine::Debug::Log("检查请求权限");
    if (engine::Permissions::IsGranted(READ_PHONE_STATE)) {
        engine::Debug::Log("权限已授予，执行相关操作");
        Register();
        return;
    }
    engine::Permissions::Request(READ_PHONE_STATE);
    // The request gives no result here, so the routine learns the outcome by polling IsGranted.
    StartRoutine(WaitForPermission());
}

engine::Routine GetOAID::WaitForPermission() {
    float waited = 0;
    // Adds up the requested intervals, not measured time: 10 s in steps of 0.2 s makes about fifty
    // polls.
    while (!engine::Permissions::IsGranted(READ_PHONE_STATE) && waited < PERMISSION_WAIT_SECONDS) {
        co_await engine::WaitForSeconds(PERMISSION_POLL_SECONDS);
        waited += PERMISSION_POLL_SECONDS;
    }
    // Asked once more because the loop ends on a grant or on the timeout alike.
    if (engine::Permissions::IsGranted(READ_PHONE_STATE)) {
        engine::Debug::Log("Permission " + READ_PHONE_STATE + " granted after waiting.");
        ShowMsg("这里可以执行需要该权限的操作.");
    } else {
        engine::Debug::LogWarning("Permission " + READ_PHONE_STATE + " not granted after waiting.");
        ShowMsg("处理权限请求超时或被拒绝的情况.");
    }
}

engine::NativeObject* GetOAID::NewNative() {
    auto native = engine::NativeObject::New(NATIVE_CLASS);
    if (!native) return nullptr;
    // Destroys the object made before, so a pointer from an earlier call must not be kept. When
    // creation fails, jo keeps its old object.
    jo = std::move(native);
    return jo.get();
}

void GetOAID::Register() {
    if (engine::NativeObject* native = NewNative()) native->Call("register");
}

void GetOAID::ShowMsg(const std::string& msg) {
    megText->text += "\n" + msg;
    engine::Debug::Log("msg:" + msg);
}

void GetOAID::OnClickGetOAID() { ReadIdentifier("，取Oaid：", "getOAID", "取Oaid:"); }
void GetOAID::OnClickGetOAIDAAID() { ReadIdentifier("，getOAIDAAID：", "getOAIDAAID", "getOAIDAAID:"); }
void GetOAID::OnClickGetIMEI() { ReadIdentifier("，getIMEI：", "getIMEI", "getIMEI:"); }
void GetOAID::OnClickGetClientId() { ReadIdentifier("，getClientId：", "getClientId", "getClientId:"); }
void GetOAID::OnClickGetGUID() { ReadIdentifier("，getGUID：", "getGUID", "getGUID:"); }

void GetOAID::GetClientIdComplete(const std::string& clientId) {
    oaidText->text = "clientId:" + clientId;
    OnClickGetOAID();
}

void GetOAID::ReadIdentifier(const std::string& label, const std::string& method, const std::string& logPrefix) {
    // Written before the object is made, so a press leaves a trace even where none exists.
    oaidText->text += label;
    engine::NativeObject* native = NewNative();
    if (!native) return;
    const std::string value = native->CallString(method);
    oaidText->text += value;
    engine::Debug::Log(logPrefix + value);
}
