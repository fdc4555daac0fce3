#pragma once
// Builders of the named meshes, one function each (see mesh_library.cpp for the names).
#include "platform/render/mesh_data.h"

namespace platform::shapes {

MeshData box();
MeshData stairs();
MeshData sphere();
MeshData cylinder();
MeshData zombie();
MeshData knight();
MeshData lumika();
MeshData survivor();
MeshData gold();
MeshData bomb();
MeshData exit_door();
MeshData door_leaf();
MeshData skill();
MeshData clock();
MeshData table();
MeshData chair();
MeshData bed();
MeshData shelf();

}  // namespace platform::shapes
