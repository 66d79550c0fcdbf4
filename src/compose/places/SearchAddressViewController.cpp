#include "compose/places/SearchAddressViewController.h"

#include "compose/places/AddressTableViewCell.h"
#include "foundation/util/HelpCommon.h"
#include "platform/list/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int roomBesideField = 74;
constexpr int fieldHeight = 30;
constexpr int fieldFontSize = 15;
constexpr int fieldCornerRadius = 4;
constexpr int textInset = 32;
constexpr QRect iconFrame(8, 7, 16, 16);
constexpr QColor fieldBorder(0xD4, 0xD4, 0xD4);

QString fullNameOf(const MapPlace& place)
{
    return place.city + place.district + place.name;
}

} // namespace

void SearchAddressViewController::viewDidLoad()
{
    navigationController()->setTintColor(Qt::white);
    buildSearchField();

    m_tvShow = new TableView(this);
    m_tvShow->setObjectName("tvShow");
    m_tvShow->setGeometry(rect());
    m_tvShow->setBackgroundColor(Theme::surface);
    m_tvShow->setSeparator(Theme::hairline, AddressTableViewCell::textInset);
    m_tvShow->setDelegate(this);

    m_search.setDelegate({this, &SearchAddressViewController::didReceive});
}

void SearchAddressViewController::viewWillDisappear()
{
    m_search.setDelegate({});
}

void SearchAddressViewController::buildSearchField()
{
    m_txfSearch = new TextField;
    m_txfSearch->setObjectName("txfSearch");
    m_txfSearch->resize(width() - roomBesideField, fieldHeight);
    m_txfSearch->setPlaceholderText("搜索地点");
    m_txfSearch->setFontSize(fieldFontSize);
    m_txfSearch->setBackgroundColor(Theme::surface);
    m_txfSearch->setBorder(0.5, fieldBorder);
    m_txfSearch->setCornerRadius(fieldCornerRadius);
    m_txfSearch->setInsets(textInset, 0);
    m_txfSearch->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    (new ImageView("search", m_txfSearch))->setGeometry(iconFrame);
    setTitleView(m_txfSearch);

    // What an input method is still composing is not yet part of the text, so it asks for nothing.
    connect(m_txfSearch, &TextField::textChanged, this, &SearchAddressViewController::textFieldDidChange);
    connect(m_txfSearch, &TextField::returnPressed, this,
            &SearchAddressViewController::textFieldShouldReturn);
}

void SearchAddressViewController::textFieldDidChange(const QString& text)
{
    printLog(text);
    if (text.isEmpty()) {
        // An answer for what was typed before would fill the list under an empty field.
        m_search.cancel();
        showResult({});
    } else
        requestSuggestions();
}

void SearchAddressViewController::textFieldShouldReturn()
{
    m_txfSearch->clearFocus();
    if (!m_txfSearch->text().isEmpty())
        requestSuggestions();
}

void SearchAddressViewController::requestSuggestions()
{
    printLog(m_txfSearch->text());
    printLog(m_search.suggest(m_txfSearch->text()) ? "建议检索发送成功" : "建议检索发送失败");
}

void SearchAddressViewController::didReceive(const SuggestionSearch::Reply& reply)
{
    if (reply)
        showResult(*reply);
    else
        printLog("抱歉，未找到结果！");
}

void SearchAddressViewController::showResult(const QList<MapPlace>& places)
{
    m_result = places;
    m_tvShow->reloadData();
    m_tvShow->setContentOffset(0);
}

int SearchAddressViewController::heightForRow(IndexPath) const
{
    return AddressTableViewCell::rowHeight;
}

TableViewCell* SearchAddressViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<AddressTableViewCell>();
    cell->setTexts(m_result[indexPath.row].name, fullNameOf(m_result[indexPath.row]));
    cell->setChosen(indexPath.row == m_selectedRow);
    return cell;
}

void SearchAddressViewController::didSelectRow(IndexPath indexPath)
{
    if (std::exchange(m_selectedRow, indexPath.row) == indexPath.row)
        return;
    m_tvShow->reloadData();
    const MapPlace& place = m_result[indexPath.row];
    if (aSearchAddressViewControllerDelegate)
        aSearchAddressViewControllerDelegate->finishSearch(fullNameOf(place), place.coordinate);
    pop();
}
