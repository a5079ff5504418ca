/*
 * Opens the identifier tool from the game's own menus, taps its buttons and checks the text on the
 * panel, the native calls made and the lines logged. Opening the panel is what asks for the phone
 * permission, so a test must set up the native component and the permission hooks before OpenTool.
 * With neither set up, the tests see the desktop's behaviour: labels without values. The fake
 * component writes into the fixture's nativeCalls, which shows whether registration happened and
 * when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NativeObject.h"
#include "engine/Permissions.h"
#include "game/tool/GetOAID.h"
#include "unit/scene/ServicesGame.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kButtons[] = {"getOaidBtn", "getOAIDAAIDBtn", "getIMEIBtn", "getClientIdBtn", "getGUIDBtn"};

// A native identifier component standing in for the phone's, answering each method with its
// name and counting the registrations.
class FakeIdentifiers : public engine::NativeObject {
public:
    // Keeps a reference, so the vector must outlive each component built on it.
    explicit FakeIdentifiers(std::vector<std::string>& calls) : calls_(calls) {}
    void Call(std::string_view method) override { calls_.emplace_back(method); }
    // The bracketed name shows which native method fed which label: getIMEI comes back as
    // "<getIMEI>".
    std::string CallString(std::string_view method) override {
        calls_.emplace_back(method);
        return "<" + std::string(method) + ">";
    }

private:
    std::vector<std::string>& calls_;
};

class GetOAIDTest : public ServicesGame {
protected:
    // The hooks, the registered class and jo are static and would carry over into the next test.
    // The hooks and the factory also capture test locals and the fixture by reference, so they
    // must go before those do.
    void TearDown() override {
        engine::Permissions::SetPlatform(nullptr, nullptr);
        engine::NativeObject::RegisterClass(GetOAID::NATIVE_CLASS, nullptr);
        GetOAID::jo.reset();
        ServicesGame::TearDown();
    }

    void OpenTool() {
        Tap("DownPanel/other_Btn");
        Tap("OtherPanel/tool_Btn");
    }
    // Call this before OpenTool, since a permission granted at opening registers the component at
    // once. Each component the factory builds reports to the same nativeCalls.
    void WithNativeComponent() {
        engine::NativeObject::RegisterClass(GetOAID::NATIVE_CLASS,
                                            [this] { return std::make_unique<FakeIdentifiers>(nativeCalls); });
    }

    std::vector<std::string> nativeCalls;
};

TEST_F(GetOAIDTest, OnTheDesktopEachButtonAppendsOnlyItsLabelAndTheToolCloses) {
    OpenTool();
    EXPECT_TRUE(Active("GetOAID"));
    EXPECT_EQ(TextOf("GetOAID/megText"), "") << "the desktop's permission is granted at once";
    EXPECT_TRUE(Active("GetOAID/blank_Txt")) << "the caption holds the results' place";
    Tap("GetOAID/getOaidBtn");
    scene->Tick(1.0f / 60);
    EXPECT_FALSE(Active("GetOAID/blank_Txt")) << "the first result takes its place on the next frame";
    // The loop starts with getOaidBtn again, which is why its label stands twice in the expected
    // text.
    for (const char* button : kButtons) Tap(std::string("GetOAID/") + button);
    EXPECT_EQ(TextOf("GetOAID/oaidText"), "，取Oaid：，取Oaid：，getOAIDAAID：，getIMEI：，getClientId：，getGUID：");
    Tap("GetOAID/back_Btn");
    EXPECT_FALSE(Active("GetOAID"));
    EXPECT_TRUE(Active("OtherPanel"));
}

TEST_F(GetOAIDTest, WithTheNativeComponentEachButtonAppendsAndLogsItsValue) {
    WithNativeComponent();
    OpenTool();
    EXPECT_THAT(nativeCalls, ElementsAre("register")) << "granted at start: registered at once";
    EXPECT_EQ(TextOf("GetOAID/megText"), "");
    for (const char* button : kButtons) Tap(std::string("GetOAID/") + button);
    EXPECT_EQ(TextOf("GetOAID/oaidText"),
              "，取Oaid：<getOAID>，getOAIDAAID：<getOAIDAAID>，getIMEI：<getIMEI>，getClientId：<getClientId>"
              "，getGUID：<getGUID>");
    // The log line has an ASCII colon where the panel's text has a full-width one.
    EXPECT_THAT(logged, Contains("取Oaid:<getOAID>"));
    EXPECT_THAT(logged, Contains("getGUID:<getGUID>"));

    // The completion call replaces the five entries gathered so far with the client id, then
    // appends a fresh OAID entry.
    Object("GetOAID").GetComponent<GetOAID>()->GetClientIdComplete("abc");
    EXPECT_EQ(TextOf("GetOAID/oaidText"), "clientId:abc，取Oaid：<getOAID>");
}

TEST_F(GetOAIDTest, ARefusedPermissionIsReportedAfterTenSecondsOfPollingAndNothingRegisters) {
    WithNativeComponent();
    std::vector<std::string> asked;
    int checks = 0;
    // The comma expression counts the check and then answers false, so the permission is never
    // granted.
    engine::Permissions::SetPlatform([&](std::string_view) { return ++checks, false; },
                                     [&](std::string_view permission) { asked.emplace_back(permission); });
    OpenTool();
    EXPECT_THAT(asked, ElementsAre("android.permission.READ_PHONE_STATE"));
    Play(9.5f);
    EXPECT_EQ(TextOf("GetOAID/megText"), "") << "still waiting";
    EXPECT_TRUE(Active("GetOAID/blank_Txt"));
    // This brings the played time to 10.5 s, just past the ten-second wait; polling every 0.2 s
    // over ten seconds gives the 50 checks expected below.
    Play(1);
    EXPECT_EQ(TextOf("GetOAID/megText"), "\n处理权限请求超时或被拒绝的情况.");
    EXPECT_FALSE(Active("GetOAID/blank_Txt")) << "the report is a result too";
    EXPECT_GE(checks, 50) << "polled every 0.2 s";
    EXPECT_THAT(nativeCalls, IsEmpty());
    EXPECT_THAT(logged, Contains("Permission android.permission.READ_PHONE_STATE not granted after waiting."));
}

TEST_F(GetOAIDTest, APermissionGrantedWhileWaitingIsReportedWithoutRegistering) {
    WithNativeComponent();
    bool granted = false;
    // The hook reads granted by reference, so changing the local later is what grants the
    // permission.
    engine::Permissions::SetPlatform([&](std::string_view) { return granted; }, [](std::string_view) {});
    OpenTool();
    Play(1);
    granted = true;
    // Half a second spans at least two polls of 0.2 s, enough to notice the grant.
    Play(0.5f);
    EXPECT_EQ(TextOf("GetOAID/megText"), "\n这里可以执行需要该权限的操作.");
    // Only a permission already granted at opening leads to "register"; one granted during the
    // wait changes the text alone.
    EXPECT_THAT(nativeCalls, IsEmpty());
}

}  // namespace
