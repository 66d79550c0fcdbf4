#pragma once

#include "chat/Component.h"

#include <QFile>

class Sandbox;

/// The staff's end of the chat. It writes each stanza that reaches it as a line of JSON to "staff.log" and
/// lets the `Concierge` answer. Tests take over with two signed requests:
///
///     /staff/script   "on": 0 silences the concierge, 1 brings it back
///     /staff/send     "xml": stanzas to send, from staff or, with "stranger", from the strangers' domain
class StaffDesk : public QObject {
public:
    StaffDesk(Sandbox& sandbox, Prosody& server);

private:
    Component* join(const QString& domain, Prosody& server);
    void addRoutes();
    void record(const XmlElement& stanza);
    void handle(const XmlElement& stanza);
    void bounce(const XmlElement& message);

    Sandbox& m_sandbox;
    QFile m_log;
    Component* m_staff;
    Component* m_strangers;
    bool m_scripted = true;
};
