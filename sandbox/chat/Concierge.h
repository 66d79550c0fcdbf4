#pragma once

#include "chat/Conversation.h"

class Sandbox;

/// The script of the butlers and the manager.
namespace Concierge {

/// Answers a member's message: `type` is its content's, and `text` is empty unless it is a text.
void answer(Sandbox& sandbox, const Conversation& conversation, const QString& type, const QString& text);

/// The words for which they have something to show.
QString keywords();

} // namespace Concierge
