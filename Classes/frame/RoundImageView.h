// A picture (an avatar) cut to a circle of the view's size.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

class RoundImageView : public tf::Sprite {
  public:
    // Null when init fails. localPicture is a sprite-frame name or a file; the address is only stored.
    static RoundImageView* create(const std::string& localPicture, const std::string& url,
                                  const tf::Size& size);
    ~RoundImageView() override;

    bool init() override;
    // As init without the sprite's own initialisation.
    bool initView();
    // Shows another picture in the same circle; false (keeping the old one) when it cannot be found.
    bool loadImageLocalPath(const std::string& picture);
    // No picture is downloaded.
    void loadImageUrl(const std::string& url) {}
    void _onFileDownFinished(const std::string& path) {}

    // Tints the picture only.
    void setColor(const tf::Color3B& color) override;
    // The view's own opacity and the picture's.
    void setOpacity(uint8_t opacity) override;

    tf::Sprite* getImageSprite() const { return m_image; }

    TF_STRING_PROPERTY(ImageUrl)
    TF_STRING_PROPERTY(ImageLocalPath)
    TF_PROPERTY(tf::Size, TheSize, tf::Size())

  protected:
    RoundImageView() = default;
    bool renderImage();

    tf::Sprite* m_image = nullptr;
};
