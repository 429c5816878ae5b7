// Heap accounting of every C++ allocation of a benchmark program: include it in exactly one
// source of each benchmark, which then reads `heap_atual` and `heap_pico`.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> heap_atual{0};
std::atomic<std::size_t> heap_pico{0};

void* alocar(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t agora = heap_atual.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t pico = heap_pico.load();
  while (agora > pico && !heap_pico.compare_exchange_weak(pico, agora)) {
  }
  return p;
}
void liberar(void* p) {
  if (p == nullptr) return;
  heap_atual.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return alocar(n); }
void* operator new[](std::size_t n) { return alocar(n); }
void operator delete(void* p) noexcept { liberar(p); }
void operator delete[](void* p) noexcept { liberar(p); }
void operator delete(void* p, std::size_t) noexcept { liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { liberar(p); }
