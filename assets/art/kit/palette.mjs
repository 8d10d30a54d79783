// The game's colours. A ramp runs from its lit end to its shaded end.

export const INK = '#120a10';
export const PALE = '#f6ecd6';
export const GILT = '#e2b85e';

export const RAMP = {
  gold: ['#fff6cf', '#f3cd6e', '#c58a2c', '#7c4a16'],
  bronze: ['#e0b884', '#a87a48', '#73492a', '#41271a'],
  steel: ['#ffffff', '#d3dcea', '#8b98b4', '#4b546e'],
  grey: ['#b4b4b8', '#7e7e85', '#55555c', '#333338'],
  red: ['#ff8d6c', '#cf3a2e', '#8f1c22', '#4d0e18'],
  orange: ['#ffe0a0', '#ff9d3a', '#d0561a', '#6e2410'],
  green: ['#b4f08c', '#4aa843', '#23702f', '#103a20'],
  cyan: ['#f0ffff', '#8fe6ff', '#2fa2e8', '#17509e'],
  blue: ['#8fc8ff', '#3573cc', '#1e448f', '#111f4e'],
  purple: ['#e6b8ff', '#9d55dc', '#5c2a9c', '#2b1352'],
  wood: ['#8a5a34', '#633c22', '#452817', '#28160e'],
  slate: ['#4a4262', '#332d48', '#231f34', '#161322'],
  parchment: ['#fbf2d8', '#f3e4bd', '#e8d3a2', '#d2b67e'],
};
