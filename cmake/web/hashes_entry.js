// What the browser build takes from @noble/hashes: SHA-256, bundled by esbuild into StyleDuelHashes.
export { sha256 } from '@noble/hashes/sha2.js';
