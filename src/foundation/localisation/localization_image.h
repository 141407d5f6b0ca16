/// Keeps a picture with words in it in the current language: the image on its node shows "<spriteName>_<Language>"
/// from the atlas "Localization/<Language>", or stays as it is when there is none.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Image;

class LocalizationImage : public Component {
public:
    virtual void Translation();

protected:
    virtual void BindImage();

    void OnWake() override;
    void OnEnable() override { Translation(); }
    void OnFirstFrame() override { Translation(); }

    std::string _spriteName;
    bool _setNativeSize = false;
    Ref<Image> _image;

    NV_COMPONENT(LocalizationImage, Component, _spriteName, _setNativeSize)
};

}  // namespace nuvora
