#pragma once

#include "platform/ui/ViewController.h"

/// Holds the place of the chat among the tabs. It is never shown: a tap on its tab presents the chat.
class ChatBridge : public ViewController {
    Q_OBJECT
};
