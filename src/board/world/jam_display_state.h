/// How a layer of the board, and each jam and screw in it, is shown. Layers go from hidden to grey to colour.
#pragma once

namespace nuvora {

enum class JamDisplayState { Color, Hidden, Gray };

}  // namespace nuvora
