#pragma once

#include "engine/core/value.h"
#include "engine/render/mesh.h"

#include <cstddef>
#include <memory>

namespace Engine
{

/// Turns models, as docs/models.md describes them, into meshes. Each is merged once, and kept until the engine shuts
/// down; the model files it was merged from are kept only until a scene has loaded. A mistake throws, naming its file
/// and line.
namespace Models
{

/// The model in assets/models/<path>.yaml.
std::shared_ptr<const Mesh> Load(const std::string& path);

/// A part, which may hold others or name a model. A figure's mesh shares the corners of its faces.
std::shared_ptr<const Mesh> Build(const Value& part, bool forFigure = false);

/// How many model files are held, read, for the meshes still to be merged.
std::size_t FilesInMemory();

/// Fails unless the value names a model.
void Require(const Value& path);

}
}
