/*
 * Keeps an over-long answer and lets the page fetch it by byte range. entregar stores the text
 * with its cut offsets under a fresh number and returns a notice carrying that number; parte
 * parses a request and copies out one range. Both use the same map without locking, so their calls
 * must not overlap.
 */
#include "respostas_em_partes.hpp"

#include <algorithm>
#include <charconv>

namespace tessel::app {

namespace {

bool continuacao(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::optional<std::uint64_t> numero(std::string_view& s) {
  std::uint64_t n = 0;
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (erro != std::errc() || fim == s.data()) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(fim - s.data()));
  return n;
}

}  // namespace

std::string RespostasEmPartes::entregar(std::string texto) {
  if (texto.size() <= pedaco_) return texto;
  Guardada g;
  g.cortes.push_back(0);
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    // With pedaco_ at 4, "abcé" (5 bytes) would be cut inside the é, so the cut moves back to 3
    // and cortes ends as 0, 3, 5.
    std::size_t fim = std::min(texto.size(), inicio + pedaco_);
    // Back to the start of a sequence, so that each piece is text of its own.
    while (fim < texto.size() && fim > inicio + 1 && continuacao(texto[fim])) --fim;
    g.cortes.push_back(fim);
    inicio = fim;
  }
  g.texto = std::move(texto);
  const std::uint64_t id = proxima_++;
  const std::size_t n = g.cortes.size() - 1;
  guardadas_.emplace(id, std::move(g));
  return std::string(AVISO) + std::to_string(id) + ' ' + std::to_string(n);
}

std::optional<std::string> RespostasEmPartes::parte(std::string_view pedido) {
  if (!e_pedido(pedido)) return std::nullopt;
  pedido.remove_prefix(PEDIDO.size());
  const auto id = numero(pedido);
  if (!id || !pedido.starts_with(' ')) return std::nullopt;
  pedido.remove_prefix(1);
  const auto i = numero(pedido);
  if (!i || !pedido.empty()) return std::nullopt;
  const auto achada = guardadas_.find(*id);
  if (achada == guardadas_.end()) return std::nullopt;
  Guardada& g = achada->second;
  // cortes has one entry more than there are pieces: with 0, 3, 5, positions 0 and 1 exist and 2
  // is refused.
  if (*i + 1 >= g.cortes.size()) return std::nullopt;
  std::string texto = g.texto.substr(g.cortes[*i], g.cortes[*i + 1] - g.cortes[*i]);
  // The piece is copied out first because erasing the entry destroys the text g refers to.
  if (++g.entregues + 1 >= g.cortes.size()) guardadas_.erase(achada);
  return texto;
}

}  // namespace tessel::app
