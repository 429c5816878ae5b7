// The one bounds-checked way every parser reads bytes: checked reads at absolute positions, a
// cursor over a span with typed little- and big-endian reads, and searches.
//
// Every read checks the length first and gives nothing when the bytes do not fit; sums of
// positions and lengths that would wrap count as not fitting. Nothing here reads outside the
// span, whatever a damaged file claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessel::formatos {

using Bytes = std::span<const std::uint8_t>;

// True when [pos, pos + n) lies inside a buffer of `tamanho` bytes, without wrapping.
constexpr bool cabe(std::uint64_t pos, std::uint64_t n, std::uint64_t tamanho) {
  return pos <= tamanho && n <= tamanho - pos;
}

// pos + n, or nothing when the sum wraps.
constexpr std::optional<std::uint64_t> somar(std::uint64_t pos, std::uint64_t n) {
  if (n > UINT64_MAX - pos) return std::nullopt;
  return pos + n;
}

// The bytes of a text, for comparisons and searches (signatures, keywords).
inline Bytes bytes_de_texto(std::string_view texto) {
  return {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()};
}

namespace detalhe {
template <typename T, bool GrandeEndian>
constexpr T montar(Bytes d, std::uint64_t pos) {
  T v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const T b = d[pos + (GrandeEndian ? i : sizeof(T) - 1 - i)];
    v = static_cast<T>((v << 8) | b);
  }
  return v;
}
template <typename T, bool GrandeEndian>
constexpr std::optional<T> ler_em(Bytes d, std::uint64_t pos) {
  if (!cabe(pos, sizeof(T), d.size())) return std::nullopt;
  return montar<T, GrandeEndian>(d, pos);
}
}  // namespace detalhe

// Checked reads at an absolute position: nothing when the bytes do not fit.
constexpr std::optional<std::uint8_t> ler_u8(Bytes d, std::uint64_t pos) {
  if (pos >= d.size()) return std::nullopt;
  return d[pos];
}
constexpr std::optional<std::uint16_t> ler_le16(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint16_t, false>(d, pos);
}
constexpr std::optional<std::uint32_t> ler_le32(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint32_t, false>(d, pos);
}
constexpr std::optional<std::uint64_t> ler_le64(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint64_t, false>(d, pos);
}
constexpr std::optional<std::uint16_t> ler_be16(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint16_t, true>(d, pos);
}
constexpr std::optional<std::uint32_t> ler_be32(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint32_t, true>(d, pos);
}
constexpr std::optional<std::uint64_t> ler_be64(Bytes d, std::uint64_t pos) {
  return detalhe::ler_em<std::uint64_t, true>(d, pos);
}

// The `n` bytes at `pos`, or nothing when they do not fit.
constexpr std::optional<Bytes> trecho_em(Bytes d, std::uint64_t pos, std::uint64_t n) {
  if (!cabe(pos, n, d.size())) return std::nullopt;
  return d.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(n));
}

// Whether the bytes at `pos` are exactly `esperado`.
constexpr bool comeca_com(Bytes d, std::uint64_t pos, Bytes esperado) {
  const auto t = trecho_em(d, pos, esperado.size());
  if (!t) return false;
  for (std::size_t i = 0; i < esperado.size(); ++i)
    if ((*t)[i] != esperado[i]) return false;
  return true;
}

// Position of the first occurrence of `agulha` at or after `desde`, or nothing. An empty needle
// is found at `desde` when that lies inside the data or at its end.
std::optional<std::uint64_t> buscar(Bytes dados, Bytes agulha, std::uint64_t desde = 0);

// Position of the last occurrence of `agulha` that starts before `ate` (the whole data by
// default), or nothing.
std::optional<std::uint64_t> buscar_ultimo(Bytes dados, Bytes agulha,
                                           std::uint64_t ate = UINT64_MAX);

// A cursor over a span. Reads advance only when they succeed: a read past the end gives nothing
// and leaves the position where it was, so a parser can try another reading.
class LeitorBytes {
 public:
  constexpr explicit LeitorBytes(Bytes dados, std::uint64_t posicao = 0)
      : dados_(dados), pos_(posicao <= dados.size() ? posicao : dados.size()) {}

  constexpr Bytes dados() const { return dados_; }
  constexpr std::uint64_t posicao() const { return pos_; }
  constexpr std::uint64_t restante() const { return dados_.size() - pos_; }
  constexpr bool no_fim() const { return pos_ == dados_.size(); }
  // The bytes from the position to the end.
  constexpr Bytes resto() const { return dados_.subspan(static_cast<std::size_t>(pos_)); }

  // Moves to an absolute position; false (and no move) past the end.
  constexpr bool ir_para(std::uint64_t posicao) {
    if (posicao > dados_.size()) return false;
    pos_ = posicao;
    return true;
  }
  // Skips `n` bytes; false (and no move) when fewer remain.
  constexpr bool pular(std::uint64_t n) {
    if (!cabe(pos_, n, dados_.size())) return false;
    pos_ += n;
    return true;
  }

  constexpr std::optional<std::uint8_t> u8() { return avancar(ler_u8(dados_, pos_), 1); }
  constexpr std::optional<std::uint16_t> le16() { return avancar(ler_le16(dados_, pos_), 2); }
  constexpr std::optional<std::uint32_t> le32() { return avancar(ler_le32(dados_, pos_), 4); }
  constexpr std::optional<std::uint64_t> le64() { return avancar(ler_le64(dados_, pos_), 8); }
  constexpr std::optional<std::uint16_t> be16() { return avancar(ler_be16(dados_, pos_), 2); }
  constexpr std::optional<std::uint32_t> be32() { return avancar(ler_be32(dados_, pos_), 4); }
  constexpr std::optional<std::uint64_t> be64() { return avancar(ler_be64(dados_, pos_), 8); }

  // The next `n` bytes as a sub-span, advancing past them; nothing when fewer remain.
  constexpr std::optional<Bytes> trecho(std::uint64_t n) {
    return avancar(trecho_em(dados_, pos_, n), n);
  }

  // Whether the next bytes are `esperado`; advances past them only when they are.
  constexpr bool consumir(Bytes esperado) {
    if (!comeca_com(dados_, pos_, esperado)) return false;
    pos_ += esperado.size();
    return true;
  }

  // Absolute position of the next occurrence of `agulha` at or after the position; no move.
  std::optional<std::uint64_t> buscar(Bytes agulha) const {
    return formatos::buscar(dados_, agulha, pos_);
  }

 private:
  template <typename T>
  constexpr std::optional<T> avancar(std::optional<T> v, std::uint64_t n) {
    if (v) pos_ += n;
    return v;
  }

  Bytes dados_;
  std::uint64_t pos_ = 0;
};

}  // namespace tessel::formatos
