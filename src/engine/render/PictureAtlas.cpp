#include "engine/render/PictureAtlas.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/RenderTarget.h"

namespace marlune {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLevels = 4;
constexpr int kLargestSide = 512;
// Cells start on a whole texel of the smallest level.
constexpr int kAlignment = 1 << (kLevels - 1);
// The picture's edge repeated outward, so that filtering, at any level, reads no neighbour: a texel of the smallest.
constexpr int kPadding = kAlignment;
// A cell may sit on a shelf up to this much taller than itself, rather than start a shelf of its own.
constexpr int kShelfSlack = 2 * kAlignment;

int Aligned(int texels) {
    return (texels + kAlignment - 1) / kAlignment * kAlignment;
}

// The bitmap in the middle of a cell, its outermost texels carried to the cell's edges.
Bitmap Padded(const Bitmap& bitmap, glm::ivec2 cell) {
    Bitmap padded(cell.x, cell.y);
    Pixel* next = padded.Data();
    for (int y = 0; y < cell.y; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - kPadding, 0, bitmap.Height() - 1));
        for (int x = 0; x < cell.x; ++x) {
            *next++ = row[std::clamp(x - kPadding, 0, bitmap.Width() - 1)];
        }
    }
    return padded;
}

}  // namespace

// Cells are kept on shelves, rows of one height stacked from the bottom. A freed cell leaves a gap in its shelf for
// the next one that fits.
class PictureAtlas::Page {
public:
    Page() : m_Texture(MakeTexture(kPageSide, kPageSide, GL_RGBA8, GL_LINEAR, kLevels)) {}

    bool IsAlive() const { return static_cast<bool>(m_Texture); }
    unsigned Texture() const { return m_Texture.Id(); }

    std::optional<glm::ivec2> Take(glm::ivec2 size) {
        Shelf* best = nullptr;
        for (Shelf& shelf : m_Shelves) {
            const bool isTallEnough =
                shelf.height >= size.y && (shelf.IsEmpty() || shelf.height <= size.y + kShelfSlack);
            if (isTallEnough && shelf.HasRoom(size.x) && (!best || shelf.height < best->height)) {
                best = &shelf;
            }
        }
        if (!best && m_Top + size.y <= kPageSide) {
            best = &m_Shelves.emplace_back(Shelf{.bottom = m_Top, .height = size.y});
            m_Top += size.y;
        }
        if (!best) {
            return std::nullopt;
        }
        return glm::ivec2(best->Take(size.x), best->bottom);
    }

    void Give(glm::ivec2 origin, glm::ivec2 size) {
        const auto shelf = std::ranges::find(m_Shelves, origin.y, &Shelf::bottom);
        if (shelf != m_Shelves.end()) {
            shelf->Give({origin.x, size.x});
        }
    }

private:
    struct Gap {
        int start;
        int width;
    };

    struct Shelf {
        int bottom;
        int height;
        int end = 0;  // where the unused rest of it starts
        std::vector<Gap> gaps;

        bool IsEmpty() const { return end == 0; }

        bool HasRoom(int width) const {
            return kPageSide - end >= width ||
                   std::ranges::any_of(gaps, [&](const Gap& gap) { return gap.width >= width; });
        }

        int Take(int width) {
            const auto gap = std::ranges::find_if(gaps, [&](const Gap& gap) { return gap.width >= width; });
            if (gap == gaps.end()) {
                end += width;
                return end - width;
            }
            const int start = gap->start;
            gap->start += width;
            gap->width -= width;
            if (gap->width == 0) {
                gaps.erase(gap);
            }
            return start;
        }

        // Gaps are kept in order and apart, so that two freed neighbours make room for a wider cell.
        void Give(Gap freed) {
            auto next = std::ranges::find_if(gaps, [&](const Gap& gap) { return gap.start > freed.start; });
            if (next != gaps.end() && freed.start + freed.width == next->start) {
                freed.width += next->width;
                next = gaps.erase(next);
            }
            if (next != gaps.begin() && std::prev(next)->start + std::prev(next)->width == freed.start) {
                freed.start = std::prev(next)->start;
                freed.width += std::prev(next)->width;
                next = gaps.erase(std::prev(next));
            }
            if (freed.start + freed.width == end) {
                end = freed.start;
            } else {
                gaps.insert(next, freed);
            }
        }
    };

    GpuObject m_Texture;
    std::vector<Shelf> m_Shelves;
    int m_Top = 0;
};

namespace {

// The pages of the current graphics context. Cells hold them weakly, so that either may go first.
std::vector<std::shared_ptr<PictureAtlas::Page>>& Pages() {
    static std::vector<std::shared_ptr<PictureAtlas::Page>> pages;
    return pages;
}

}  // namespace

PictureAtlas::Cell::Cell(Cell&& other) noexcept {
    *this = std::move(other);
}

PictureAtlas::Cell& PictureAtlas::Cell::operator=(Cell&& other) noexcept {
    std::swap(m_Page, other.m_Page);
    std::swap(m_Origin, other.m_Origin);
    std::swap(m_Size, other.m_Size);
    std::swap(m_Uv, other.m_Uv);
    return *this;
}

PictureAtlas::Cell::~Cell() {
    if (const std::shared_ptr<Page> page = m_Page.lock()) {
        page->Give(m_Origin, m_Size);
    }
}

PictureAtlas::Cell::operator bool() const {
    const std::shared_ptr<Page> page = m_Page.lock();
    return page && page->IsAlive();
}

unsigned PictureAtlas::Cell::Texture() const {
    const std::shared_ptr<Page> page = m_Page.lock();
    return page && page->IsAlive() ? page->Texture() : 0;
}

bool PictureAtlas::Takes(int width, int height) {
    return std::max(width, height) <= kLargestSide;
}

PictureAtlas::Cell PictureAtlas::Take(const Bitmap& premultiplied) {
    std::erase_if(Pages(), [](const std::shared_ptr<Page>& page) { return !page->IsAlive(); });
    const glm::ivec2 size(Aligned(premultiplied.Width() + 2 * kPadding),
                          Aligned(premultiplied.Height() + 2 * kPadding));
    std::optional<glm::ivec2> origin;
    std::shared_ptr<Page> page;
    for (const std::shared_ptr<Page>& candidate : Pages()) {
        if ((origin = candidate->Take(size))) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = Pages().emplace_back(std::make_shared<Page>());
        origin = page->Take(size);
    }
    glBindTexture(GL_TEXTURE_2D, page->Texture());
    UploadLevels(Padded(premultiplied, size), kLevels, *origin);

    Cell cell;
    cell.m_Page = page;
    cell.m_Origin = *origin;
    cell.m_Size = size;
    const Vec2 first = Vec2(*origin + kPadding);
    cell.m_Uv = {first / float(kPageSide),
                 (first + Vec2(premultiplied.Width(), premultiplied.Height())) / float(kPageSide)};
    return cell;
}

int PictureAtlas::PageCount() {
    return static_cast<int>(std::ranges::count_if(Pages(), [](const auto& page) { return page->IsAlive(); }));
}

}  // namespace marlune
