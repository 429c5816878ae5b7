/*
 * Presents one span or a list of spans as a single run of bytes addressed by position. The
 * constructors record the non-empty spans and the start of each. Every read that may cross pieces
 * finds the first one by binary search and walks on from there. The spans are views, so the memory
 * behind them must stay alive as long as the source is read.
 */
#include "formatos/midia/mp4_fonte.hpp"

#include <algorithm>
#include <array>

namespace tessel::formatos::midia::mp4 {

FonteMp4::FonteMp4(Bytes dados) {
  if (!dados.empty()) {
    pecas_.push_back(dados);
    inicios_.push_back(0);
  }
  tamanho_ = dados.size();
}

FonteMp4::FonteMp4(const Saida& saida) {
  saida.percorrer([&](Bytes b) {
    // Empty pieces are left out so that the starts strictly increase and each position belongs to
    // exactly one piece.
    if (!b.empty()) {
      pecas_.push_back(b);
      inicios_.push_back(tamanho_);
      tamanho_ += b.size();
    }
    return true;
  });
}

std::size_t FonteMp4::peca_de(std::uint64_t pos) const {
  // Finds the first start past pos and steps back one: with starts 0, 10 and 25, position 10 gives
  // index 2, so piece 1. With no pieces the subtraction would wrap around.
  const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), pos);
  return static_cast<std::size_t>(it - inicios_.begin()) - 1;
}

bool FonteMp4::copiar(std::uint64_t pos, std::span<std::uint8_t> destino) const {
  if (!cabe(pos, destino.size(), tamanho_)) return false;
  std::size_t feito = 0;
  // An empty read passes the bounds check even on a source without pieces, so it must not look one
  // up.
  std::size_t i = destino.empty() ? 0 : peca_de(pos);
  while (feito < destino.size()) {
    const Bytes p = pecas_[i];
    // Non-zero only in the first piece; later ones are read from their beginning.
    const std::uint64_t dentro = pos + feito - inicios_[i];
    const std::size_t n = std::min<std::uint64_t>(p.size() - dentro, destino.size() - feito);
    std::copy_n(p.begin() + static_cast<std::ptrdiff_t>(dentro), n, destino.begin() + feito);
    feito += n;
    ++i;
  }
  return true;
}

std::optional<std::uint32_t> FonteMp4::be32(std::uint64_t pos) const {
  if (pecas_.size() == 1) return ler_be32(pecas_[0], pos);
  std::array<std::uint8_t, 4> b{};
  if (!copiar(pos, b)) return std::nullopt;
  return ler_be32(b, 0);
}

std::optional<std::uint64_t> FonteMp4::be64(std::uint64_t pos) const {
  if (pecas_.size() == 1) return ler_be64(pecas_[0], pos);
  std::array<std::uint8_t, 8> b{};
  if (!copiar(pos, b)) return std::nullopt;
  return ler_be64(b, 0);
}

bool FonteMp4::igual(std::uint64_t pos, Bytes agulha) const {
  if (pecas_.size() == 1) return comeca_com(pecas_[0], pos, agulha);
  std::array<std::uint8_t, 8> b{};
  if (agulha.size() > b.size()) return false;
  const std::span<std::uint8_t> alvo(b.data(), agulha.size());
  return copiar(pos, alvo) && std::equal(alvo.begin(), alvo.end(), agulha.begin());
}

std::optional<std::uint64_t> FonteMp4::buscar(Bytes agulha, std::uint64_t desde) const {
  if (desde >= tamanho_ || agulha.empty() || agulha.size() > 8) return std::nullopt;
  for (std::size_t i = peca_de(desde); i < pecas_.size(); ++i) {
    const std::uint64_t base = inicios_[i];
    const std::uint64_t local = desde > base ? desde - base : 0;
    // Inside the piece.
    if (const auto achado = formatos::buscar(pecas_[i], agulha, local)) return base + *achado;
    // Across the boundary with the next piece(s): starts in the last bytes of this one.
    const std::uint64_t fim = base + pecas_[i].size();
    // Only starts whose match would run past this piece remain: for a piece ending at 10 and a
    // 4-byte needle, 7, 8 and 9. Trying them before the next piece keeps the result the first
    // occurrence.
    const std::uint64_t primeiro =
        std::max(desde, fim - std::min<std::uint64_t>(fim - base, agulha.size() - 1));
    for (std::uint64_t p = primeiro; p < fim; ++p) {
      if (igual(p, agulha)) return p;
    }
  }
  return std::nullopt;
}

bool FonteMp4::zeros_ate_o_fim(std::uint64_t pos) const {
  if (pos >= tamanho_) return true;
  for (std::size_t i = peca_de(pos); i < pecas_.size(); ++i) {
    const std::uint64_t local = pos > inicios_[i] ? pos - inicios_[i] : 0;
    const Bytes p = pecas_[i].subspan(static_cast<std::size_t>(local));
    if (std::any_of(p.begin(), p.end(), [](std::uint8_t b) { return b != 0; })) return false;
  }
  return true;
}

std::optional<Bytes> FonteMp4::trecho(std::uint64_t pos, std::uint64_t n) const {
  if (!cabe(pos, n, tamanho_)) return std::nullopt;
  // Answered before the lookup, since pos may equal the total size here.
  if (n == 0) return Bytes{};
  const std::size_t i = peca_de(pos);
  return trecho_em(pecas_[i], pos - inicios_[i], n);
}

std::optional<std::vector<std::uint8_t>> FonteMp4::copia(std::uint64_t pos, std::uint64_t n) const {
  if (!cabe(pos, n, tamanho_)) return std::nullopt;
  // The range is known to fit, so a failure here means it spans pieces and must be assembled.
  if (const auto t = trecho(pos, n)) return std::vector<std::uint8_t>(t->begin(), t->end());
  std::vector<std::uint8_t> v(static_cast<std::size_t>(n));  // bytes present in the source
  copiar(pos, v);
  return v;
}

}  // namespace tessel::formatos::midia::mp4
