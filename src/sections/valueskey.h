#pragma once
// The key under which a profile's section values are kept: the bytes of
// every field and setting they are computed from, in the order added.

#include <cstddef>
#include <cstring>
#include <type_traits>

class ValuesKey {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Add_Bytes(&value, sizeof value);
  }
  void Add_Bytes(const void* bytes, size_t count) {
    if (size_ + count > sizeof bytes_) {
      overflow_ = true;
      return;
    }
    std::memcpy(bytes_ + size_, bytes, count);
    size_ += count;
  }
  bool Usable() const { return !overflow_; }
  const unsigned char* Bytes() const { return bytes_; }
  size_t Size() const { return size_; }
  bool operator==(const ValuesKey& other) const {
    return size_ == other.size_ && std::memcmp(bytes_, other.bytes_, size_) == 0;
  }

 private:
  unsigned char bytes_[640];  // only the first size_ count
  size_t size_ = 0;
  bool overflow_ = false;
};
