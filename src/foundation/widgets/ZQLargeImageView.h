#pragma once

#include "platform/ui/Overlay.h"

class ImageView;

/// Zooms the picture of an image view to the width of the screen, over black, until it is tapped.
class ZQLargeImageView : public Overlay {
    Q_OBJECT

public:
    /// Does nothing for a view without a picture.
    static void showImage(const ImageView* imageView);

    void hideImage();
    void cancel() override { hideImage(); }

private:
    explicit ZQLargeImageView(const ImageView& source);

    QRect m_sourceFrame;
    ImageView* m_zoomView;
};
