#pragma once

#include "foundation/account/Bulter.h"
#include "foundation/api/TopModel.h"

class ImageView;

/// The signed-in member and the session. Read it through `shareManager` at the moment of use.
class UserModel : public TopModel {
    Q_GADGET
    Q_PROPERTY(QList<Bulter> toUserIds MEMBER toUserIds)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString idMine MEMBER idMine)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString identityCard MEMBER identityCard)
    Q_PROPERTY(QString qq MEMBER qq)
    Q_PROPERTY(QString ttName MEMBER ttName)
    Q_PROPERTY(QString ttPs MEMBER ttPs)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(QString cardNum MEMBER cardNum)
    Q_PROPERTY(qint64 sex MEMBER sex)
    Q_PROPERTY(QString membership MEMBER membership)
    Q_PROPERTY(bool weixinBind MEMBER weixinBind)
    Q_PROPERTY(bool oldPs MEMBER oldPs)

public:
    /// The current record. A sign-in puts a new one in its place, and a sign-out empties it.
    static UserModel& shareManager();

    QList<Bulter> toUserIds; ///< The member's butlers.
    QString id;              ///< At the API server.
    QString idMine;          ///< At the messaging service; empty until that is connected.
    QString name;
    QString nickname;
    QString email;
    QString phone;
    QString identityCard;
    QString qq;
    QString ttName; ///< The railway-ticket account.
    QString ttPs;
    QString token;
    QString cardNum;
    qint64 sex = 0;
    QString membership;
    bool weixinBind = false;
    bool oldPs = false; ///< The card password is still the initial one.

    /// An object-store key or a full address.
    const QString& avatar() const { return m_avatar; }
    /// Posts `NotificationChangeAvator` unless the text is empty.
    void setAvatar(const QString& avatar);

    static qint64 msgUnreadBulterManager();
    static qint64 msgUnreadBulterNormal();
    static void addOneMsgUnreadBulterManager();
    static void addOneMsgUnreadBulterNormal();
    /// The current butler's messaging id; empty while there is none.
    static QString targetId();

    /// Empties the record, but for `membership`, `weixinBind` and `oldPs`.
    void resetData();

    // The member's picture (UserModelAvatar.cpp).

    /// The file that holds the current member's avatar, if it has been loaded or picked on this device.
    static QString imgAvatorPath();
    /// Where an avatar that the current member picked waits until the server has it.
    static QString pickedAvatarPath();
    /// While set, and in this run alone, `getHeadImg` shows the member's picked avatar in place of their own.
    static void setShowsPickedAvatar(const QString& memberId, bool shows);
    /// Moves a picked avatar into the member's avatar file, as the picture of the avatar text that the server
    /// has taken for it. False when the picture or its avatar text could not be put in place.
    static bool adoptPickedAvatar(const QString& picked, const QString& path, const QString& avatar);
    /// Takes the avatar that a member record from the server names, when the record that asked for it, as it
    /// was then, is still the current one as far as its id and avatar go.
    static void takeAvatarOf(const UserModel& asker, const QJsonValue& record);
    /// Shows that file, and loads the avatar and writes the file when there is none or when the file holds
    /// the picture of another avatar text. A picture that the caller puts into the view meanwhile stays.
    void getHeadImg(const QString& avatar, ImageView* imgView) const;

    // Signing in and out (UserModelSession.cpp). The main screen follows once `success` has run.

    static HttpTask* loginByPsw(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                                const ApiFailure& failure);
    static HttpTask* loginByPswAndCode(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                                       const QString& aCode, const ApiFailure& failure);
    /// A refusal forgets the stored token, and a reply that names no member signs out. When the server cannot
    /// be reached, the token is kept, and until a server answers the sign-in is tried again by itself: after
    /// a wait that grows from a few seconds to a minute, at the network's return and by `retryLoginByToken`.
    /// Those that it makes by itself show the member no spinner and no failure.
    static HttpTask* loginByToken(const ApiSuccess& success, const ApiFailure& failure);
    /// Signs in by the stored token again, unless a member is signed in or a sign-in by token is under way.
    static void retryLoginByToken();
    /// Whether the session is the stored token's, whose sign-in has not yet reached the server. What such a
    /// session lacks is no reason to sign out.
    static bool awaitsLoginByToken();
    /// Opens the session that a sign-in's reply describes; false, with an error text, when it describes none.
    static bool loginSuccess(const QJsonValue& reply);
    static void imConnectSuccess(const QString& userId);
    static void loginOut();
    /// Forgets the stored session.
    static void loginFail();

private:
    static void makeCurrent(const UserModel& member);

    QString m_avatar;
};
