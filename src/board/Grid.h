// A rectangle of items that stay where they are. Walking it goes column by column, each from the bottom row up.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

namespace marlune {

template <class T>
class Grid {
public:
    // Makes each item with `make(x, y)`, which gives a unique_ptr.
    template <class Make>
    void Build(int width, int height, int layers, Make make) {
        *this = Grid();
        m_Width = width;
        m_Height = height;
        m_Layers = layers;
        for (int index = 0; index < width * height * layers; ++index) {
            m_Owned.push_back(make(index / layers / height, index / layers % height));
            m_Items.push_back(m_Owned.back().get());
        }
    }

    // Null outside the grid.
    T* Find(int x, int y, int layer = 0) const {
        const bool isInside = x >= 0 && x < m_Width && y >= 0 && y < m_Height && layer >= 0 && layer < m_Layers;
        return isInside ? m_Items.at((x * m_Height + y) * m_Layers + layer) : nullptr;
    }
    // Throws outside the grid.
    T& operator()(int x, int y, int layer = 0) const {
        T* item = Find(x, y, layer);
        if (item == nullptr) {
            throw std::out_of_range("There is no such place on the board");
        }
        return *item;
    }

    const std::vector<T*>& All() const { return m_Items; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_Owned;
    std::vector<T*> m_Items;
    int m_Width = 0;
    int m_Height = 0;
    int m_Layers = 0;
};

}  // namespace marlune
