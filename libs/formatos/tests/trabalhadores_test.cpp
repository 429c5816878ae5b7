// The workers' pool: results gathered in the caller's order whatever order the tasks end in, and
// with one worker no thread at all.
#include "formatos/trabalhadores.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tessel::formatos {
namespace {

TEST(Trabalhadores, ResultadosNaOrdemDoPedido) {
  Trabalhadores pool(4);
  EXPECT_EQ(pool.quantos(), 4u);
  std::vector<std::future<int>> futuros;
  for (int i = 0; i < 40; ++i) {
    futuros.push_back(pool.enviar([i] {
      // Earlier tasks take longer, so they end after later ones.
      std::this_thread::sleep_for(std::chrono::microseconds((40 - i) * 50));
      return i * i;
    }));
  }
  for (int i = 0; i < 40; ++i) EXPECT_EQ(futuros[static_cast<std::size_t>(i)].get(), i * i);
}

TEST(Trabalhadores, UmSoRodaNaPropriaThread) {
  Trabalhadores pool(1);
  const auto eu = std::this_thread::get_id();
  auto f = pool.enviar([] { return std::this_thread::get_id(); });
  EXPECT_EQ(f.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(f.get(), eu);
  EXPECT_EQ(Trabalhadores(0).quantos(), trabalhadores_para(0));
  EXPECT_GE(trabalhadores_para(0), 1u);
  EXPECT_LE(trabalhadores_para(0), TRABALHADORES_MAXIMO);
  EXPECT_EQ(trabalhadores_para(3), 3u);
}

}  // namespace
}  // namespace tessel::formatos
