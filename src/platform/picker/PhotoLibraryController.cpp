#include "platform/picker/PhotoLibraryController.h"

#include "platform/picker/PhotoGrid.h"
#include "platform/picker/PhotoGroupList.h"
#include "platform/picker/PhotoThumbnails.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/Theme.h"

#include <QBoxLayout>

namespace {

constexpr int barHeight = 52;
constexpr int margin = 15;
constexpr QSize doneSize(76, 34);
constexpr int fontSize = 15;
constexpr auto unreadableText = "无法读取照片";

} // namespace

PhotoLibraryController::PhotoLibraryController(Options options)
    : m_options(options)
    , m_thumbnails(new PhotoThumbnails(options.thumbnailSide, this))
{
    setTitle("照片");
    auto* item = Button::barItem("取消");
    item->setObjectName("pickerCancel");
    connect(item, &Button::clicked, this, &PhotoLibraryController::cancel);
    setBackItem(item);
}

void PhotoLibraryController::viewDidLoad()
{
    m_grid = new PhotoGrid(m_thumbnails, this);
    m_grid->setGeometry(rect());
    connect(m_grid, &PhotoGrid::photoTapped, this, &PhotoLibraryController::toggle);
    if (m_options.maximumSelection > 1)
        addSelectionBar();

    m_spinner = new ActivityIndicator(ActivityIndicator::Style::WhiteLargeOnPlate, this);
    m_spinner->setGeometry(m_grid->geometry());
    m_spinner->startAnimating();
    PhotoLibrary::loadGroups({this, &PhotoLibraryController::showGroups});
}

void PhotoLibraryController::addSelectionBar()
{
    m_grid->resize(width(), height() - barHeight);
    auto* bar = new Panel(Theme::bar, this);
    bar->setGeometry(0, m_grid->height(), width(), barHeight);
    m_count = new Label({}, fontSize, Qt::white, bar);
    m_done = Button::primary("完成", bar);
    m_done->setObjectName("pickerDone");
    m_done->setFontSize(fontSize);
    m_done->setFixedSize(doneSize);
    connect(m_done, &Button::clicked, this, [this] { finish(m_selection); });

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(margin, 0, margin, 0);
    layout->addWidget(m_count, 1);
    layout->addWidget(m_done);
    showSelection();
}

void PhotoLibraryController::showGroups(const QList<PhotoGroup>& groups)
{
    m_spinner->stopAnimating();
    if (groups.isEmpty()) {
        auto* notice = new Label("图片文件夹里还没有照片", fontSize, Theme::secondaryText, this);
        notice->setAlignment(Qt::AlignCenter);
        notice->setGeometry(m_grid->geometry());
        notice->show();
        return;
    }
    showGroup(groups.first());
    if (groups.size() > 1)
        addGroupList(groups);
}

void PhotoLibraryController::addGroupList(const QList<PhotoGroup>& groups)
{
    auto* list = new PhotoGroupList(groups, m_thumbnails, this);
    list->setGeometry(m_grid->geometry());
    list->hide();
    connect(list, &PhotoGroupList::groupChosen, this, &PhotoLibraryController::showGroup);
    connect(list, &PhotoGroupList::groupChosen, list, &QWidget::hide);

    auto* item = Button::barItem("相簿");
    item->setObjectName("pickerGroups");
    connect(item, &Button::clicked, list, [list] { list->setVisible(list->isHidden()); });
    setRightBarItem(item);
}

void PhotoLibraryController::showGroup(const PhotoGroup& group)
{
    setTitle(group.name);
    m_grid->setAssets(group.assets);
}

void PhotoLibraryController::toggle(const QString& asset)
{
    if (m_finishing)
        return;
    if (m_selection.removeOne(asset)) {
        showSelection();
    } else if (m_thumbnails->of(asset) == QImage()) {
        StatusOverlay::showError(unreadableText);
    } else if (m_options.maximumSelection == 1) {
        finish({asset});
    } else if (m_selection.size() == m_options.maximumSelection) {
        StatusOverlay::showInfo(QString("最多只能选择%1张照片").arg(m_options.maximumSelection));
    } else {
        m_selection.append(asset);
        showSelection();
    }
}

void PhotoLibraryController::showSelection()
{
    m_grid->showSelection(m_selection);
    m_count->setText(QString("已选 %1/%2").arg(m_selection.size()).arg(m_options.maximumSelection));
    m_done->setEnabled(!m_selection.isEmpty());
}

/// The screen stays while the photos are read, so that whoever waits for them cannot be left meanwhile.
void PhotoLibraryController::finish(const QStringList& assets)
{
    if (std::exchange(m_finishing, true))
        return;
    m_spinner->raise();
    m_spinner->startAnimating();
    const auto loaded = [this, wanted = assets.size()](const QList<QImage>& pictures) {
        m_spinner->stopAnimating();
        if (!std::exchange(m_finishing, false))
            return;
        if (pictures.size() < wanted)
            StatusOverlay::showError(unreadableText);
        if (!pictures.isEmpty())
            emit finished(pictures);
    };
    PhotoLibrary::loadFullScreenImages(assets, {this, loaded});
}

void PhotoLibraryController::cancel()
{
    m_finishing = false;
    emit cancelled();
}
