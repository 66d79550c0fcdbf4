#pragma once

#include "foundation/api/SingleRequest.h"
#include "platform/ui/ViewController.h"

class UserModel;

/// A screen that changes a field of the member on the server. Once the server has accepted the change, it
/// updates the member's record, hands the row's new text back and pops itself.
class ProfileEditor : public ViewController {
    Q_OBJECT

public:
    using BackBlock = Callback<const QString&>;

    /// What the opener's row shows; set before the push.
    QString value;

    /// The parameters of a change: every one carries the card holder's identity.
    static ApiParameters withIdentity(const ApiParameters& changes);

protected:
    struct Edit {
        ApiParameters changes;
        QString rowText;
        std::function<void(UserModel&)> store;
    };

    explicit ProfileEditor(const QString& title = {});

    void setBackBlock(const BackBlock& block) { m_backBlock = block; }
    void addSaveItem(const Callback<>& action);
    /// A success still counts when the member has gone back meanwhile.
    void send(const Edit& edit, const ApiFailure& failure = {});
    bool isSending() const { return m_request.isOut(); }

private:
    BackBlock m_backBlock;
    SingleRequest m_request;
};
