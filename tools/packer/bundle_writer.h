/// Writes packed entries as bundle files, with the manifest and the version list that describe them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace nuvora {

using BundleEntries = std::map<std::string, std::string>;

/// The same entries always give the same bytes, so a bundle's hash changes only with its content.
void WriteBundle(const std::filesystem::path& file, const BundleEntries& entries);

/// One bundle for each first folder of the entries.
void WriteBundles(const std::filesystem::path& folder, const BundleEntries& entries);

}  // namespace nuvora
