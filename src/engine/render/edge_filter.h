#pragma once

#include "engine/render/gl.h"

namespace Engine
{

/// Smooths the stair-steps along edges in a picture that was drawn with one sample a pixel, for drivers that draw on
/// the processor, where several samples a pixel cost several times the frame. It finds where the brightness changes
/// sharply, follows that edge to its ends, and blends each pixel on it with its neighbour across by how far along the
/// step it lies; flat areas are copied as they are.
class EdgeFilter
{
public:
    EdgeFilter();

    /// Draws the used corner of the picture, its lower left `used` pixels, into the bound viewport, one pixel of the
    /// viewport to one of the picture: nothing beyond the corner is read, and pixels of the viewport past it repeat its
    /// edge.
    void Draw(GLuint picture, glm::ivec2 pictureSize, glm::ivec2 used);

private:
    Gl::Shader shader;
    Gl::VertexArray noVertices;
};

}
