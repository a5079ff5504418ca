#pragma once
#include <string>
#include <sys/types.h>

// An X display for tests that open a window: the one in $DISPLAY when it answers, else a private
// Xvfb started for this test process and stopped with it. available() is false (and the tests
// skip) when neither can be had.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool available() const { return !name_.empty(); }
    // ":N", also put in $DISPLAY for this process and its children.
    const std::string& name() const { return name_; }

private:
    bool StartXvfb();

    std::string name_;
    pid_t server_ = -1;
};
