#pragma once
#include <memory>
#include <string>

#include "XvfbServer.h"

// An X display for tests that open a window: a private Xvfb started for this test process and
// stopped with it, or, where no Xvfb is installed, the one in $DISPLAY when it answers. A stale or
// hung server elsewhere on the machine is never used. available() is false (and the tests skip)
// when neither can be had; an Xvfb that is installed but does not start fails the test, with what
// it said.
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
    void UsePrivateServer();
    void UseEnvironmentDisplay();

    std::unique_ptr<XvfbServer> server_;
    std::string name_;
};
