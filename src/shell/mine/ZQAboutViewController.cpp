#include "shell/mine/ZQAboutViewController.h"

#include "foundation/widgets/EditeMineTableViewCell.h"
#include "platform/list/TableView.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/web/WebViewController.h"

#include <array>

namespace {

struct Row {
    const char* title;
    const char* page;
};

constexpr std::array rows{Row{"锦册介绍", "intro.html"}, Row{"服务与隐私条款", "tmservice.html"}};

constexpr int logoTop = 40;
constexpr QSize logoSize(136, 124);
constexpr int versionTop = logoTop + logoSize.height() + 12;
constexpr QSize smallPrintSize(200, 20);
constexpr int smallPrintFontSize = 9;
constexpr int tableTop = versionTop + smallPrintSize.height();
constexpr int rowHeight = 48;
constexpr int tableHeight = rows.size() * rowHeight;
constexpr int separatorInset = 15;
constexpr QColor titleColor(45, 47, 55);
constexpr int copyrightFromBottom = 92;
constexpr int copyrightLineHeight = 15;

} // namespace

void ZQAboutViewController::viewDidLoad()
{
    setBackgroundColor(Theme::background);
    setTitle("关于锦册");
    allowsSwipeBack = false;
    addHeader();
    addTable();
    addSmallPrint("澜星锦册 版权所有", height() - copyrightFromBottom);
    addSmallPrint("Copyright © Silk Orbit", height() - copyrightFromBottom + copyrightLineHeight);
}

void ZQAboutViewController::addHeader()
{
    auto* logo = new ImageView("logo_about", this);
    logo->setGeometry({{(width() - logoSize.width()) / 2, logoTop}, logoSize});
    addSmallPrint("澜星锦册SILK ORBIT V1.0", versionTop);
}

void ZQAboutViewController::addTable()
{
    auto* table = new TableView(this);
    table->setGeometry(0, tableTop, width(), tableHeight);
    table->setScrollEnabled(false);
    table->setSeparator(Theme::hairline, separatorInset);
    table->setDelegate(this);
    for (const int edge : {tableTop, tableTop + tableHeight})
        new Hairline({0, edge - 1, width(), 1}, this);
}

void ZQAboutViewController::addSmallPrint(const QString& text, int top)
{
    auto* label = new Label(text, smallPrintFontSize, Theme::secondaryText, this);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry({{(width() - smallPrintSize.width()) / 2, top}, smallPrintSize});
}

int ZQAboutViewController::numberOfRows(int) const
{
    return rows.size();
}

int ZQAboutViewController::heightForRow(IndexPath) const
{
    return rowHeight;
}

TableViewCell* ZQAboutViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<EditeMineTableViewCell>();
    cell->leftLabel()->setTextColor(titleColor);
    cell->leftLabel()->setText(rows.at(indexPath.row).title);
    return cell;
}

void ZQAboutViewController::didSelectRow(IndexPath indexPath)
{
    push(new WebViewController(WebViewController::programmePage(rows.at(indexPath.row).page)));
}
