#include "chat/Chat.h"

#include "chat/Prosody.h"
#include "chat/StaffDesk.h"
#include "core/Sandbox.h"

void addChat(Sandbox& sandbox)
{
    auto* server = new Prosody(sandbox);
    QObject::connect(&sandbox, &Sandbox::tokenChanged, server, &Prosody::setAccount);
    new StaffDesk(sandbox, *server);

    sandbox.setSetting("chatServer", QString("127.0.0.1:%1").arg(server->clientPort()));
    sandbox.setSetting("chatMemberDomain", Domain::members);
    sandbox.setSetting("chatStaffDomain", Domain::staff);
    for (const char* key : {"RCIMAppKey", "pushAppId", "pushAppKey", "pushAppSecret"})
        sandbox.setSetting(key, "sandbox");
}
