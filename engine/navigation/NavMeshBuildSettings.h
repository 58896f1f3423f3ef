#pragma once
#include "engine/content/Reflect.h"

namespace engine {

// How a navigation mesh is built from level geometry. Lengths in metres, angles
// in degrees. The defaults fit a human: 1.8 m tall, 0.4 m wide, steps of 0.4 m,
// slopes up to 45 degrees, sampled on a 0.3 m grid with 0.2 m height steps.
struct NavMeshBuildSettings {
    float agentHeight = 1.8f;
    float agentRadius = 0.4f;  // the mesh keeps this far from walls, to whole cells
    float agentClimb = 0.4f;   // highest step an agent walks up
    float agentMaxSlope = 45.0f;
    float cellSize = 0.3f;        // horizontal sampling; smaller is finer and slower
    float cellHeight = 0.2f;      // vertical sampling
    float minRegionArea = 2.0f;   // square metres; smaller isolated patches are dropped
    float maxEdgeLength = 12.0f;  // longest polygon edge along a border
    float maxEdgeError = 1.3f;    // in cells: how far a border may stray from the walls

    void Reflect(Reflector& r) {
        r.Field("agentHeight", agentHeight);
        r.Field("agentRadius", agentRadius);
        r.Field("agentClimb", agentClimb);
        r.Field("agentMaxSlope", agentMaxSlope);
        r.Field("cellSize", cellSize);
        r.Field("cellHeight", cellHeight);
        r.Field("minRegionArea", minRegionArea);
        r.Field("maxEdgeLength", maxEdgeLength);
        r.Field("maxEdgeError", maxEdgeError);
    }
};

}  // namespace engine
