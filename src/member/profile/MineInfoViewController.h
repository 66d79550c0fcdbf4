#pragma once

#include "platform/list/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QJsonObject>

/// The member's profile: a row for each field, the ways to change them, and the sign-out.
class MineInfoViewController : public ViewController, private TableViewDelegate {
    Q_OBJECT

public:
    MineInfoViewController();

    TableView* tableView() const { return m_tableView; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    enum class Row {
        Avatar,
        Nickname,
        Card,
        Name,
        Sex,
        Identity,
        Phone,
        Email,
        QQ,
        Railway,
        Password,
        WeChat
    };
    struct RowStyle;
    static const QList<QList<RowStyle>> sections;

    void innerTableView();
    QWidget* makeFooter();
    void getUserInfo();
    void showUserInfo(const QJsonObject& reply);

    int numberOfSections() const override;
    int numberOfRows(int section) const override;
    int heightForRow(IndexPath indexPath) const override;
    int heightForHeader(int section) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    static const RowStyle& styleOf(IndexPath indexPath);
    TableViewCell* headerCell(const RowStyle& style);
    TableViewCell* valueCell(const RowStyle& style);
    QString valueOf(Row row) const;
    QString loadedValueOf(Row row) const;
    void setValue(Row row, const QString& text);

    template <typename Editor>
    void openEditor(Row row, Editor* editor, void (Editor::*setBackBlock)(const Callback<const QString&>&));
    void openRailwayEditor();
    void bindWeChat();

    void presentCustomAlertViewController();
    void pickAvatar(bool fromCamera);
    void saveImage(const QImage& picture);

    void logoutButtonAction();

    TableView* m_tableView = nullptr;
    QJsonObject m_scanDict;
    bool m_alreadyLoad = false;
    /// What was changed on this screen, which is newer than the loaded profile whenever that arrives.
    QMap<Row, QString> m_changed;
};
