/// Builds every template of the open bundles, asleep, to find its mistakes before a player does.
#pragma once

namespace nuvora {

/// Mistakes are logged as errors.
void CheckTemplates();

}  // namespace nuvora
