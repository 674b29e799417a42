/*
 * Defines the town's colours as compile-time constants grouped by ground, buildings, plants,
 * people, machines and light. Lighting copies the sun, ambient and sky values into the scene, and
 * Materials mixes its glass texture from the glass colour. Since Materials looks its materials up
 * by colour value and not by name, two names with equal values end up sharing one material.
 */
#pragma once

#include "Engine/Core/Color.h"

/// The one palette of the toy town. Every surface takes its colour from here, so that materials are shared by colour
/// and the renderer draws each colour's meshes together.
namespace palette {

using engine::Color;

// The hex digits read as red, green, blue: 0x8fd46a is 143, 212, 106, so green leads.
inline constexpr Color kGrass = Color::FromHex(0x8fd46a);
inline constexpr Color kGrassDark = Color::FromHex(0x6cbc55);
inline constexpr Color kGrassLight = Color::FromHex(0xa6df78);
inline constexpr Color kPavement = Color::FromHex(0xe3ddd0);
inline constexpr Color kWater = Color::FromHex(0x4fb8e6);
inline constexpr Color kWaterLight = Color::FromHex(0xa9e4f7);
inline constexpr Color kFlower = Color::FromHex(0xf4d35e);
inline constexpr Color kSoil = Color::FromHex(0xd9b382);
inline constexpr Color kRoad = Color::FromHex(0x8a8f9e);
inline constexpr Color kRoadLine = Color::FromHex(0xf4f1e6);
inline constexpr Color kKerb = Color::FromHex(0xd6d3cb);
inline constexpr Color kConcrete = Color::FromHex(0xc9c4bb);

inline constexpr Color kBrick = Color::FromHex(0xd9653f);
inline constexpr Color kBrickLight = Color::FromHex(0xe98a5c);
inline constexpr Color kWood = Color::FromHex(0xc98d4f);
inline constexpr Color kWoodDark = Color::FromHex(0x9c6435);
inline constexpr Color kRoofRed = Color::FromHex(0xc9473f);
inline constexpr Color kRoofBlue = Color::FromHex(0x4f7fc9);
// Also the base of Materials::GlassTexture, whose middle keeps the blue but scales red by 0.8 and
// green by 0.92. Changing this value retints the panes as well.
inline constexpr Color kGlass = Color::FromHex(0x9ad8f2);
inline constexpr Color kWhiteTrim = Color::FromHex(0xf6f2ea);
inline constexpr Color kWindow = Color::FromHex(0x5c9fd6);
inline constexpr Color kWallCream = Color::FromHex(0xf3dfb2);
inline constexpr Color kWallMint = Color::FromHex(0x9fdcc2);
inline constexpr Color kWallPink = Color::FromHex(0xf2a9a0);
inline constexpr Color kWallBlue = Color::FromHex(0xa7c6ea);
inline constexpr Color kRoofGrey = Color::FromHex(0x6f7486);

inline constexpr Color kLeaf = Color::FromHex(0x5fbf5a);
inline constexpr Color kLeafLight = Color::FromHex(0x86d86a);
inline constexpr Color kTrunk = Color::FromHex(0x8a5a34);
inline constexpr Color kFence = Color::FromHex(0xf3ead8);

inline constexpr Color kSkin = Color::FromHex(0xf6c9a0);
inline constexpr Color kInk = Color::FromHex(0x2f2a33);
inline constexpr Color kCheek = Color::FromHex(0xf09a8a);
inline constexpr Color kShirtBlue = Color::FromHex(0x4a90e2);
inline constexpr Color kShirtOrange = Color::FromHex(0xf29a38);
inline constexpr Color kShirtGreen = Color::FromHex(0x56b870);
inline constexpr Color kShirtPink = Color::FromHex(0xe86a9a);
inline constexpr Color kTrousers = Color::FromHex(0x3d4f7a);
inline constexpr Color kShoe = Color::FromHex(0x4a3a33);
inline constexpr Color kHelmet = Color::FromHex(0xf7c530);

inline constexpr Color kMachineBody = Color::FromHex(0xf2b53a);
inline constexpr Color kMachineDark = Color::FromHex(0x55596b);
inline constexpr Color kMetal = Color::FromHex(0xb8bfc9);
inline constexpr Color kBelt = Color::FromHex(0x3d4150);
// Equal to kWhiteTrim, so both names get the same entry from Materials::Of. Changing just one of
// them splits the pair into two materials.
inline constexpr Color kPad = Color::FromHex(0xf6f2ea);
inline constexpr Color kZoneMark = Color::FromHex(0xffffff);
inline constexpr Color kSellGreen = Color::FromHex(0x44b86a);
inline constexpr Color kWarning = Color::FromHex(0xe8473f);
inline constexpr Color kTruck = Color::FromHex(0x3f8fd9);

/// The sky behind everything and the light that fills shadows.
inline constexpr Color kSky = Color::FromHex(0xbfe6fb);
// Given as fractions, not hex: red, green, blue, then alpha. In bytes it is about 143, 158, 189,
// and the surplus of blue is what cools the shadows.
inline constexpr Color kAmbient{0.56f, 0.62f, 0.74f, 1};
// Red is full at 255 and blue falls to 216, which makes the light warm. Lighting::AddSun applies
// it at an intensity of 1.05.
inline constexpr Color kSun = Color::FromHex(0xfff1d8);

}  // namespace palette
