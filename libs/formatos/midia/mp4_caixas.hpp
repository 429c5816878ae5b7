// The box tree of an MP4/MOV index: a list of boxes parsed from a payload, each a leaf holding a
// copy of its payload or a container holding its children, edited in place and written back.
// It knows nothing of what the boxes mean.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::midia {

// A four-character code as the big-endian u32 of its bytes ("moov" -> 0x6D6F6F76).
constexpr std::uint32_t fourcc(std::string_view s) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    v = (v << 8) | static_cast<std::uint8_t>(i < s.size() ? s[i] : ' ');
  }
  return v;
}

struct Caixa {
  std::uint32_t tipo = 0;  // the four type bytes as stored
  bool conteiner = false;  // children in `filhas`, otherwise a payload in `dados`
  std::vector<std::uint8_t> dados;
  std::vector<Caixa> filhas;

  static Caixa folha(std::uint32_t tipo, std::vector<std::uint8_t> dados) {
    return Caixa{tipo, false, std::move(dados), {}};
  }
};

// The types parsed as containers wherever they occur; every other type is a leaf.
inline constexpr std::uint32_t CONTEINERES_MP4[] = {
    fourcc("moov"), fourcc("trak"), fourcc("mdia"), fourcc("minf"),
    fourcc("dinf"), fourcc("stbl"), fourcc("edts"), fourcc("mvex"),
};
bool e_conteiner_mp4(std::uint32_t tipo);

// Nested containers deeper than this make the parse fail: a hostile index cannot exhaust the
// call stack.
inline constexpr int PROFUNDIDADE_MAXIMA_MP4 = 32;

// The box list a payload holds, or nothing when a size is smaller than its header, runs past its
// parent or the containers nest too deep. Fewer than 8 trailing bytes are ignored.
std::optional<std::vector<Caixa>> ler_caixas(Bytes payload);

// Serialised length: 8-byte header plus the payload or the children; a box that would reach
// 4 GiB takes the 16-byte header instead.
std::uint64_t tamanho_caixa(const Caixa& caixa);

// Appends the box to `saida` with an explicit size (the 64-bit form only when it must).
void gravar_caixa(const Caixa& caixa, std::vector<std::uint8_t>& saida);

std::vector<Caixa> clonar_caixas(const std::vector<Caixa>& caixas);

// The first child of type `tipo` in a list, or in a container's own list (nothing for a leaf).
const Caixa* primeira(const std::vector<Caixa>& lista, std::uint32_t tipo);
Caixa* primeira(std::vector<Caixa>& lista, std::uint32_t tipo);
const Caixa* primeira(const Caixa& pai, std::uint32_t tipo);
Caixa* primeira(Caixa& pai, std::uint32_t tipo);

// A leaf's payload; a container counts as an empty payload.
Bytes payload_de(const Caixa& caixa);

// Big-endian writes into a payload that must already hold the field.
void gravar_be32_em(std::vector<std::uint8_t>& dados, std::size_t pos, std::uint32_t valor);
void gravar_be64_em(std::vector<std::uint8_t>& dados, std::size_t pos, std::uint64_t valor);
// Big-endian appends.
void anexar_be32(std::vector<std::uint8_t>& dados, std::uint32_t valor);
void anexar_be64(std::vector<std::uint8_t>& dados, std::uint64_t valor);

}  // namespace tessel::formatos::midia
