#include "Features.h"

#include "account/Profile.h"
#include "account/SignIn.h"
#include "account/System.h"
#include "chat/Chat.h"
#include "devices/Devices.h"
#include "feedback/Feedback.h"
#include "map/Map.h"
#include "notices/Notices.h"
#include "objects/Objects.h"
#include "orders/Cashier.h"
#include "orders/Orders.h"
#include "orders/Wallet.h"
#include "orders/WeChat.h"
#include "pages/Programme.h"
#include "purchase/Purchase.h"

void addFeatures(Sandbox& sandbox)
{
    addSystem(sandbox);
    addSignIn(sandbox);
    addChat(sandbox);
    addProfile(sandbox);
    addFeedback(sandbox);
    addObjects(sandbox);
    addOrders(sandbox);
    addCashier(sandbox);
    addWallet(sandbox);
    addWeChat(sandbox);
    addMap(sandbox);
    addNotices(sandbox);
    addPurchase(sandbox);
    addProgrammePages(sandbox);
    addDevices(sandbox);
}
