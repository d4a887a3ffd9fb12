// Keeps small pictures side by side in a few shared textures, so that the painter draws a run of different pictures
// in one call: a software renderer spends about as long on each change of texture as on drawing a small picture.
// Every page has one size, format and number of levels, since each new shape of texture costs a shader compilation.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace marlune {

class PictureAtlas {
public:
    class Page;

    // A picture's place on a page. Given back when it is destroyed; reads as false once its page has gone with the
    // graphics context.
    class Cell {
    public:
        Cell() = default;
        Cell(Cell&& other) noexcept;
        Cell& operator=(Cell&& other) noexcept;
        ~Cell();

        explicit operator bool() const;
        unsigned Texture() const;
        // Where the picture's own 0..1 lies on the page.
        const Rect& Uv() const { return m_Uv; }

    private:
        friend class PictureAtlas;

        std::weak_ptr<Page> m_Page;
        glm::ivec2 m_Origin{0};
        glm::ivec2 m_Size{0};
        Rect m_Uv;
    };

    // Whether a bitmap of this size goes on a page. Larger ones would leave too little room for the rest.
    static bool Takes(int width, int height);
    // Copies a bitmap, its colours multiplied by alpha, and its smaller levels into a free cell. Needs a context.
    static Cell Take(const Bitmap& premultiplied);
    static int PageCount();
};

}  // namespace marlune
