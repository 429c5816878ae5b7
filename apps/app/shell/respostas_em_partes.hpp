// A long answer handed to the page a piece at a time.
//
// Handing the view one string of tens of megabytes (the examination of a folder of 100,000 files)
// holds the main loop while the string is copied into the page's engine and across to its
// process. Such an answer is kept here instead: the page gets a short notice with its number and
// how many pieces it has, asks for each piece in a message of its own, and joins them; between
// two pieces the loop runs its other work. The page receives the same text in the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::app {

class RespostasEmPartes {
 public:
  // The most bytes of one piece.
  static constexpr std::size_t PEDACO = 512u << 10;
  // The notice that takes the place of a long answer: this, the answer's number, a blank and
  // how many pieces it has. No JSON text starts with this character.
  static constexpr std::string_view AVISO = "\x01partes ";
  // What the page posts to ask for one piece: this, the answer's number, a blank and the piece's
  // position (from 0).
  static constexpr std::string_view PEDIDO = "\x01parte ";

  explicit RespostasEmPartes(std::size_t pedaco = PEDACO) : pedaco_(pedaco) {}

  // The text to hand to the page now: a short answer itself; a long one is kept, cut into pieces
  // that never split a UTF-8 sequence, and its notice is handed instead.
  std::string entregar(std::string texto);

  // Whether the page's message asks for a piece.
  static bool e_pedido(std::string_view mensagem) { return mensagem.starts_with(PEDIDO); }

  // The piece the message asks for; once each piece of an answer has been asked for, the answer
  // is forgotten. Nothing for a piece that is not (or no longer) kept.
  std::optional<std::string> parte(std::string_view pedido);

  std::size_t guardadas() const { return guardadas_.size(); }

 private:
  struct Guardada {
    std::string texto;
    std::vector<std::size_t> cortes;  // where each piece starts, then the end
    std::size_t entregues = 0;
  };
  std::size_t pedaco_;
  std::uint64_t proxima_ = 1;
  std::map<std::uint64_t, Guardada> guardadas_;
};

}  // namespace tessel::app
