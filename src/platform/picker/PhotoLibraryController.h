#pragma once

#include "platform/picker/PhotoLibrary.h"
#include "platform/ui/ViewController.h"

class ActivityIndicator;
class Button;
class Label;
class PhotoGrid;
class PhotoThumbnails;

/// The screen on which the member chooses photos of the library. It does not close itself.
class PhotoLibraryController : public ViewController {
    Q_OBJECT

public:
    struct Options {
        int thumbnailSide = 0;
        int maximumSelection = 1; ///< With 1, a tap on a photo finishes.
    };

    explicit PhotoLibraryController(Options options);

signals:
    /// At least one picture, at screen size, in the order in which they were selected.
    void finished(const QList<QImage>& pictures);
    void cancelled();

protected:
    void viewDidLoad() override;

private:
    void addSelectionBar();
    void showGroups(const QList<PhotoGroup>& groups);
    void addGroupList(const QList<PhotoGroup>& groups);
    void showGroup(const PhotoGroup& group);
    void toggle(const QString& asset);
    void showSelection();
    void finish(const QStringList& assets);
    void cancel();

    Options m_options;
    QStringList m_selection;
    PhotoThumbnails* m_thumbnails;
    PhotoGrid* m_grid = nullptr;
    ActivityIndicator* m_spinner = nullptr;
    Label* m_count = nullptr;
    Button* m_done = nullptr;
    bool m_finishing = false;
};
