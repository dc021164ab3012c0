#pragma once

#include "platform/dialog/Message.h"

// Where a dialog's window sends what happens in it.
class MessageTarget {
public:
    // Returns whether the receiver's message table handled the message.
    virtual bool sendMessage(Message& message) = 0;

protected:
    MessageTarget() = default;
    ~MessageTarget() = default;
    MessageTarget(const MessageTarget&) = default;
    MessageTarget& operator=(const MessageTarget&) = default;
};
