// A text held as a few byte ranges in order (a range of the original, then the few bytes a closer
// appended), read as one text without joining it: a large text is never copied to be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::texto {

class Pedacos {
 public:
  Pedacos() = default;
  Pedacos(std::initializer_list<Bytes> pedacos) {
    for (Bytes b : pedacos) anexar(b);
  }

  void anexar(Bytes b) {
    if (!b.empty()) pedacos_.push_back(b);
  }
  const std::vector<Bytes>& pedacos() const { return pedacos_; }
  std::uint64_t tamanho() const;
  bool vazio() const { return pedacos_.empty(); }

  // The text without its first `n` bytes (all of them when it is shorter).
  Pedacos sem_inicio(std::uint64_t n) const;
  // Whether the text starts with `prefixo`, wherever the ranges meet.
  bool comeca_com(Bytes prefixo) const;

  // One byte at a time, as `char`, for readers that take a pair of iterators.
  class Iterador {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    Iterador() = default;
    Iterador(const std::vector<Bytes>* p, std::size_t indice) : p_(p), indice_(indice) {}
    char operator*() const { return static_cast<char>((*p_)[indice_][pos_]); }
    Iterador& operator++() {
      if (++pos_ == (*p_)[indice_].size()) {
        pos_ = 0;
        ++indice_;
      }
      return *this;
    }
    Iterador operator++(int) {
      Iterador antes = *this;
      ++*this;
      return antes;
    }
    bool operator==(const Iterador& o) const { return indice_ == o.indice_ && pos_ == o.pos_; }

   private:
    const std::vector<Bytes>* p_ = nullptr;
    std::size_t indice_ = 0;
    std::size_t pos_ = 0;
  };
  Iterador begin() const { return {&pedacos_, 0}; }
  Iterador end() const { return {&pedacos_, pedacos_.size()}; }

 private:
  std::vector<Bytes> pedacos_;  // never an empty range, so the iterator's end is one index
};

}  // namespace tessel::formatos::texto
