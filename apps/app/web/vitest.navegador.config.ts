import { defineConfig } from "vitest/config";

// Browser tests: headless Debian chromium driven by playwright-core against the built page.
export default defineConfig({
  test: {
    include: ["testes/navegador/**/*.test.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
