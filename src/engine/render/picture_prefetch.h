/// For a view that is drawn whole as soon as it is made, such as a loading screen.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace nuvora {

class Node;
class Texture;

/// The pictures of the images and sprite renderers that are active under `root`, which may be outside the scene.
std::vector<std::shared_ptr<Texture>> ActivePictures(const Node& root);

/// The pictures of the particle emitters under `root`, which may be outside the scene, whether they are active or not:
/// what its bursts will show.
std::vector<std::shared_ptr<Texture>> ParticlePictures(const Node& root);

/// Those of `pictures` that are still loaded, each once.
std::vector<std::shared_ptr<Texture>> StillLoaded(std::span<const std::weak_ptr<Texture>> pictures);

/// Starts decoding, on other threads, the pictures of the images and sprite renderers that are active under `root`, so
/// that the frame that first draws them waits less.
void PrefetchPictures(const Node& root);

}  // namespace nuvora
