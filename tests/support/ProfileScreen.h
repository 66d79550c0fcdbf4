#pragma once

#include "foundation/widgets/EditeMineTableViewCell.h"
#include "member/profile/MineInfoViewController.h"
#include "platform/picker/CropController.h"
#include "platform/ui/Label.h"
#include "support/Gestures.h"

/// The member's steps on the personal-information table.
namespace ProfileScreen {

using Gestures::table;
using Gestures::tapRow;

inline constexpr IndexPath avatarRow{0, 0};
inline constexpr IndexPath nicknameRow{0, 1};
inline constexpr IndexPath cardRow{0, 2};
inline constexpr IndexPath sexRow{0, 4};
inline constexpr IndexPath phoneRow{1, 1};
inline constexpr IndexPath emailRow{1, 2};
inline constexpr IndexPath qqRow{1, 3};
inline constexpr IndexPath railwayRow{1, 4};
inline constexpr IndexPath weChatRow{2, 1};

inline void openProfile()
{
    Ui::tapText("我");
    Ui::tap("avatarImageView");
    Ui::waitForScreen<MineInfoViewController>();
    Ui::waitForReplies();
}

inline QStringList valuesOf(const QList<IndexPath>& rows)
{
    QStringList values;
    for (const IndexPath row : rows) {
        table()->scrollToRow(row);
        values += qobject_cast<EditeMineTableViewCell*>(table()->cellForRow(row))->rightLabel()->text();
    }
    return values;
}

inline QString valueOf(IndexPath row)
{
    return valuesOf({row}).first();
}

inline void save(IndexPath row, const QString& text)
{
    tapRow(row);
    Ui::fill("textField", text);
    Ui::tap("saveButton");
}

inline void saveRailwayAccount(const QString& account, const QString& password)
{
    tapRow(railwayRow);
    Ui::fill("contactTextField", account);
    Ui::fill("contactTextField2", password);
    Ui::tap("saveButton");
}

inline void pickAvatar(const QString& fileName, const QString& screenshot = {})
{
    tapRow(avatarRow);
    Ui::tapText("从手机相册选择");
    Ui::tap("photo:" + fileName);
    Ui::waitForScreen<CropController>();
    if (!screenshot.isEmpty())
        Ui::screenshot(screenshot);
    Ui::tap("pickerDone");
    Ui::waitForScreen<MineInfoViewController>();
}

inline void signOutOfProfile()
{
    table()->scrollToBottom();
    Ui::tap("logoutButton");
    Ui::tapText("确定");
    Ui::find("txtFldCardNo");
    Ui::waitForReplies();
}

} // namespace ProfileScreen
