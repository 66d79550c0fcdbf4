#pragma once

#include "foundation/api/TopModel.h"

/// The calls of the list and form screens. Each adds the session's parameters and posts to its own path.
class KAPIServiceExtension : public TopModel {
public:
    using Call = void(const ApiParameters& parameters, const ApiSuccess& success, const ApiFailure& failure);

    static Call markArticle;            ///< A page of orders.
    static Call updateUserInfoFor;      ///< Changes fields of the member.
    static Call userInfo;               ///< The member's fields.
    static Call changePassword;         ///< Changes the card password.
    static Call notificationOfCardList; ///< A page of official notices.
    static Call addFeedBack;            ///< Starts a complaint thread.
    static Call ObtainListOfUsers;      ///< A page of complaint threads.
    static Call accessToDetails;        ///< The replies of one thread.
    static Call replyToFeedback;        ///< Adds a reply to a thread.
    static Call walletSeq;              ///< A page of transactions.
    static Call walletDetail;           ///< One transaction.
    static Call walletBalance;          ///< The wallet's balance.
    static Call walletTransfer;         ///< A withdrawal.
};
