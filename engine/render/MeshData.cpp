/*
 * Passes the five mesh arrays to a Reflector under their asset field names.
 */
#include "engine/render/MeshData.h"

namespace engine {

void MeshData::Reflect(Reflector& r) {
    r.Field("positions", positions);
    r.Field("normals", normals);
    r.Field("uvs", uvs);
    r.Field("colors", colors);
    r.Field("indices", indices);
}

}  // namespace engine
