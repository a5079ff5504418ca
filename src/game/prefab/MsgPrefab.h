#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Text.h"

// One floating message: shows its text for 5 seconds while rising, hands over to the next
// waiting text after 0.3 s, then goes back to the pool. The message template carries it.
class MsgPrefab : public engine::Behaviour {
public:
    static constexpr float INTERVAL_TIME = 5.0f;  // lifetime, seconds
    static constexpr float OUTMSG_TIME = 0.3f;    // delay before the next waiting text, seconds

    // Starts the message afresh: timer 0, white, at the pool's spot, showing msg.
    void ShowMsg(const std::string& msg);

    void FixedUpdate() override;

    float Timer() const { return timer; }

    engine::Text* msg_Txt = nullptr;  // the label; set by the template
    float speed = 3;                  // canvas units risen per fixed step

private:
    float timer = 0;      // seconds since the message appeared
    bool isback = false;  // handed over to the next waiting text
};
