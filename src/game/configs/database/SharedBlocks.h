#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace game {

// Objects made one by one into shared blocks, for readers that make many of
// them: one allocation for many objects, each held through a shared_ptr that
// shares its block; a block goes with the last holder of its objects. Blocks
// grow from a few objects, so that few objects take little room. An object
// must not hold another of the same blocks: its block would then hold itself.
template <typename T>
class SharedBlocks {
public:
    // A new object at its defaults, in the current block.
    std::shared_ptr<T> make() {
        if (!_block || _block->full())
            _block =
                std::make_shared<Block>(_block ? std::min(_block->capacity() * 2, MAX_BLOCK) : FIRST_BLOCK);
        return std::shared_ptr<T>(_block, _block->add());
    }
    // No more objects: the blocks are left to the objects made.
    void close() { _block.reset(); }

private:
    static constexpr size_t FIRST_BLOCK = 8;
    static constexpr size_t MAX_BLOCK = 256;

    class Block {
    public:
        explicit Block(size_t capacity)
            : _objects(std::allocator<T>().allocate(capacity)), _capacity(capacity) {}
        ~Block() {
            for (size_t i = 0; i < _count; ++i) _objects[i].~T();
            std::allocator<T>().deallocate(_objects, _capacity);
        }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;

        size_t capacity() const { return _capacity; }
        bool full() const { return _count == _capacity; }
        T* add() {
            T* made = ::new (static_cast<void*>(_objects + _count)) T;
            ++_count;
            return made;
        }

    private:
        T* _objects;
        size_t _capacity;
        size_t _count = 0;
    };

    std::shared_ptr<Block> _block;  // the block new objects go into
};

}  // namespace game
