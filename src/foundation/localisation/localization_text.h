/// Keeps the label on its node in the current language, also while it is hidden. The text in the template, or the one
/// that code last gave it, is the English source.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nuvora {

class Text;

class LocalizationText : public Component {
public:
    /// Takes what the label shows now as the source.
    void PostSet();
    /// The arguments fill "{0}", "{1}" and so on, again after a change of language.
    void PostSet(std::string key, std::vector<std::string> args = {});
    virtual void Translation();

    void Validate() const override;

protected:
    void OnWake() override;
    void OnFirstFrame() override { Translation(); }
    /// An empty text leaves the label as it is.
    void Show(std::string text);

private:
    Text& Label() const;
    void ChangeLineSpacing();

    std::string _originStr;
    std::vector<std::string> _args;
    /// What this last put on the label; anything else there was written by someone else.
    std::string _shown;
    float _originLineSpacing = 0;

    NV_COMPONENT(LocalizationText, Component)
};

}  // namespace nuvora
